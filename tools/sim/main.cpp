// vantora-sim: whole games headless with every nation in computer hands;
// see SimMain.cpp's usage text or `vantora-sim --help`.
#include <cstdio>

#include "SimMain.h"

int main(int argc, char** argv) {
    return Zandrel::Vantora::Sim::runSim(argc, argv, stdout, stderr);
}
