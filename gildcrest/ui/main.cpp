/*
 * Starts the program, handing the runner a factory that builds the main window.
 */
#include "main_window.h"
#include "program.h"
#include "start_up.h"

int main(int argc, char* argv[])
{
    return common::runProgram(argc, argv, gildcrest::program, [] { return std::make_unique<gildcrest::TfrmMain>(); });
}
