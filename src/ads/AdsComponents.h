#pragma once

namespace tumble {

void RegisterAdsComponents();

}  // namespace tumble
