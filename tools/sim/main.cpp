// zorvik-sim [options] LEVEL: plays one level of the game headless, with the
// real board and content, as fast as the machine allows (see sim_options.cpp
// for the options and the README for examples).
#include <iostream>
#include <string>
#include <vector>

#include "tools/sim/sim_options.h"
#include "tools/sim/sim_run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << zorvik_sim::kSimUsage;
      return 0;
    }
  }
  std::string error;
  std::optional<zorvik_sim::CSimOptions> options = zorvik_sim::ParseSimOptions(args, error);
  if (!options) {
    std::cerr << "zorvik-sim: " << error << "\n" << zorvik_sim::kSimUsage;
    return 2;
  }
  return zorvik_sim::RunSim(*options, std::cout, std::cerr);
}
