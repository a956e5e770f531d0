/*
 * Looks up one tuning number by its keyword; as a missing row reads as 0, callers cannot tell it
 * from a stored 0.
 */
#include "services/ParameterService.h"

#include "data/master/DBModel.h"

namespace tumble {

float ParameterService::GetParam(std::string_view key) const {
  const auto row = DBModel::I().Game.Parameter.FindBy(&ParameterDTO::Keyword, key);
  return row ? row->Number : 0;
}

}  // namespace tumble
