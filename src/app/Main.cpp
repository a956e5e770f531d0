/*
 * Plays with the parsed options and turns an exception into a line on stderr and a failing exit
 * status.
 */
#include <cstdlib>
#include <iostream>

#include "app/RealTime.h"

int main(int argc, char** argv) {
  try {
    // An answered --help or --version yields no options and ends in success.
    if (const auto options = tumble::ParseOptions({argv, argv + argc})) tumble::PlayInRealTime(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "tumble-trek: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
