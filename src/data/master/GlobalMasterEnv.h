#pragma once

#include <array>

// The environments that master data exists for.
namespace tumble::GlobalMasterEnv {

// The remote configuration's key that chooses one.
inline constexpr const char* Key = "masterEnv";
// Ends the name of a control group, which plays the environment before it.
inline constexpr const char* Ctrl = "Ctrl";

inline constexpr const char* Dev = "dev";
inline constexpr const char* Stg = "stg";
inline constexpr const char* Prd = "prd";
inline constexpr const char* TestA = "testA";
inline constexpr const char* TestB = "testB";
inline constexpr const char* TestC = "testC";
inline constexpr const char* TestD = "testD";
inline constexpr const char* TestE = "testE";
inline constexpr const char* TestF = "testF";
inline constexpr const char* TestG = "testG";
inline constexpr const char* TestH = "testH";
inline constexpr const char* TestI = "testI";
inline constexpr const char* TestJ = "testJ";
inline constexpr const char* TestK = "testK";
inline constexpr const char* TestL = "testL";
inline constexpr const char* TestM = "testM";
inline constexpr const char* TestN = "testN";
inline constexpr const char* TestO = "testO";

inline constexpr std::array All = {Dev,   Stg,   Prd,   TestA, TestB, TestC, TestD, TestE, TestF,
                                   TestG, TestH, TestI, TestJ, TestK, TestL, TestM, TestN, TestO};

}  // namespace tumble::GlobalMasterEnv
