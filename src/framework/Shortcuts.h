#pragma once

#include "data/master/DBModel.h"
#include "engine/scene/Template.h"
#include "framework/LQAudioManager.h"

namespace tumble {

// The short way to the data root. The one to the application root, LM, stands with LQGameManager.
struct LD {
  static DBModel& M() { return DBModel::I(); }
};

// The way to the audio manager for a scene that may lack one: it is then made from its template.
struct LAM {
  static LQAudioManager* I() {
    if (!LQAudioManager::I()) {
      if (const auto original = Resources::Load<Template>("Prefabs/LQ/LQAudioManager"))
        original->Instantiate();
    }
    return LQAudioManager::I();
  }
};

}  // namespace tumble
