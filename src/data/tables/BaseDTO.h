#pragma once

namespace tumble {

// The root of every record type. A record has one public field for each column of its table.
struct BaseDTO {};
struct MasterVO : BaseDTO {};
struct PlayerBaseDTO : BaseDTO {};

}  // namespace tumble
