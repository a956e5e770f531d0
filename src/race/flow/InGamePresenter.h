#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "race/flow/InGameModel.h"

namespace tumble {

class InGameView;

// Leads one run, from the load of the scene "InGame" to its next load: it sets the race up, books the result
// and takes the player through the result screens.
class InGamePresenter : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Init();
  void Bind();
  bool ClaimResult();
  void ClearAction();
  static void GameOverAction();
  Routine ClearAsync();
  Routine GameOverAsync();

  std::optional<InGameModel> _model;
  Ref<InGameView> _view;
  bool _hasResult = false;
};

}  // namespace tumble
