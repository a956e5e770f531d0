/*
 * Names the folders from which resource paths are put together, in two groups with different
 * starting points. Those meant for LQResource are relative to BuildInPath, which its Load puts in
 * front. Those at the end start from the resource root and carry their own closing slash.
 */
#pragma once

namespace tumble {

// The folders that resources lie in.
namespace ResourcesData {
inline constexpr const char* AssetPackPath = "AssetPack";
inline constexpr const char* BuildInPath = "BuildIn";
inline constexpr const char* EncryptPath = "Encrypt";
inline constexpr const char* WorkSpace = "WorkSpace";

// Below "BuildIn", for LQResource.
inline constexpr const char* PopupPath = "Prefabs/Popup";
inline constexpr const char* SkinPath = "Prefabs/Skin";
inline constexpr const char* StagePath = "Prefabs/Stage";
inline constexpr const char* BgPath = "Prefabs/Bg";
inline constexpr const char* Debug = "Prefabs/Debug";
inline constexpr const char* InGame = "Prefabs/InGame";
inline constexpr const char* UIPath = "Prefabs/Ui";
// AddColor in LQUtil joins its material's name to this, which leads to
// "BuildIn/Materials/AddColor".
inline constexpr const char* MaterialPath = "Materials";
inline constexpr const char* SkinThumbPath = "Sprites/Skin";
inline constexpr const char* MISUC = "Musics";
inline constexpr const char* NOTES_DATA = "Notes";
inline constexpr const char* SE = "SE";
inline constexpr const char* BGM = "BGM";

// Below the resource root itself.
inline constexpr const char* FieldPath = "Fields/";
inline constexpr const char* GimmickPath = "Gimmicks/";
inline constexpr const char* AfterGimmickPath = "AfterGimmicks/";
inline constexpr const char* CharacterPath = "Characters/";
// Starts from the root, so it does not lie below MaterialPath, which LQResource looks up under
// "BuildIn".
inline constexpr const char* CharaMaterialPath = "Materials/Character/";
inline constexpr const char* EffectPath = "Effects/";
inline constexpr const char* PrefabPath = "Prefabs/";
inline constexpr const char* GoalGimmickPath = "GoalGimmicks/";
inline constexpr const char* RateCubeMaterialPath = "Materials/RateCube/";
}  // namespace ResourcesData

}  // namespace tumble
