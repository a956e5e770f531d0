#pragma once

#include "engine/scene/Component.h"
#include "race/racers/CharacterModel.h"

namespace tumble {

class CharacterView;

// The root of a racer. It gives the racer its states and ties it to the course, its input and the frame.
class CharacterPresenter : public Component {
 public:
  void Init(int id, const std::string& charaName, std::optional<NpcDTO> npcDto);

  // These three follow, in this order, once the course stands.
  void SetCurrentStageInfo();
  void InitInput();
  void Bind();

  CharacterModel& Model() { return _model; }

 private:
  void AddState();
  void SetDefaultState();

  CharacterModel _model;
  Ref<CharacterView> _view;
};

}  // namespace tumble
