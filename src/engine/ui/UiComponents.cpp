/*
 * Ties the name of each UI component to its class, so that the registry can make it from data. The
 * names are the keys used in scene data, as in "Rect": { ... }, so changing one breaks the files
 * that use it.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Stack.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace tumble {

// Pressable is not among these: its Click is pure virtual, so only classes that define it, such as
// Toggle, can be made.
void RegisterUiComponents() {
  ComponentRegistry::Add<Blocker>("Blocker");
  ComponentRegistry::Add<Button>("Button");
  ComponentRegistry::Add<Canvas>("Canvas");
  ComponentRegistry::Add<Clip>("Clip");
  ComponentRegistry::Add<Group>("Group");
  ComponentRegistry::Add<Image>("Image");
  ComponentRegistry::Add<Joystick>("Joystick");
  ComponentRegistry::Add<RawImage>("RawImage");
  ComponentRegistry::Add<Rect>("Rect");
  ComponentRegistry::Add<ScrollList>("ScrollList");
  ComponentRegistry::Add<Scroller>("Scroller");
  ComponentRegistry::Add<Stack>("Stack");
  ComponentRegistry::Add<Text>("Text");
  ComponentRegistry::Add<TextField>("TextField");
  ComponentRegistry::Add<Toggle>("Toggle");
}

}  // namespace tumble
