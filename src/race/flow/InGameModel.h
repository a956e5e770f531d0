/*
 * Holds the stage order and stage of one run, moved in at construction, and a result that stays
 * TimeOut until SetResultType replaces it.
 */
#pragma once

#include "ads/ResultType.h"
#include "data/tables/MasterRecords.h"

namespace tumble {

// What one run is played on.
struct InGameModel {
  InGameModel(StageOrderDTO order, StageDTO stage) : Order(std::move(order)), Stage(std::move(stage)) {}

  void SetResultType(tumble::ResultType type) { ResultType = type; }

  tumble::ResultType ResultType = tumble::ResultType::TimeOut;
  StageOrderDTO Order;
  StageDTO Stage;
};

}  // namespace tumble
