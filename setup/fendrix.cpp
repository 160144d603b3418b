// Fendrix: registers the components of an installation (setup/registrar.h).
#include <iostream>

#include "setup/registrar.h"

int main(int argc, char** argv) { return Module1::Main(argc, argv, std::cout, std::cerr); }
