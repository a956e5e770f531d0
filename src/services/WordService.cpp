/*
 * Looks the row up by its keyword at each call and returns a copy of its text.
 */
#include "services/WordService.h"

#include "data/master/DBModel.h"

namespace tumble {

std::string WordService::GetWord(std::string_view key) const {
  const auto row = DBModel::I().Game.Word.FindBy(&WordDTO::Keyword, key);
  return row ? row->Text : std::string();
}

}  // namespace tumble
