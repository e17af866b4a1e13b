/*
 * Hands the arguments, without the program's name, to the desktop host.
 */
#include "platform/desktop/program.h"

int main(int argc, char** argv) {
  return desktop::runProgram({argv + 1, argv + argc}, engine::createApplication);
}
