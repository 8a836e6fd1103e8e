#include "main_window.h"
#include "program.h"
#include "start_up.h"

// Any number of copies may run side by side.
int main(int argc, char* argv[])
{
    return common::runProgram(argc, argv, fernwick::program, [] { return std::make_unique<fernwick::TfrmMain>(); });
}
