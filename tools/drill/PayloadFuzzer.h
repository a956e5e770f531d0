#pragma once

#include <string>
#include <vector>

#include "MasterSource.h"
#include "engine/core/Random.h"

namespace tumble {

// Makes damaged master files from good tables. The damage goes in at every layer of the wrapping, since a
// file that is damaged only on the outside never gets past its checksum.
class PayloadFuzzer {
 public:
  PayloadFuzzer(const MasterSource& master, uint8_t scrambleByte, uint64_t seed);

  std::string NextFile();

 private:
  size_t Below(size_t end) { return _random.Next() % end; }
  void DamageBytes(std::string& bytes);
  void DamageValues(std::string& json);

  // JSON texts: both masters whole, and each table alone.
  std::vector<std::string> _originals;
  uint8_t _scrambleByte;
  RandomSource _random;
};

}  // namespace tumble
