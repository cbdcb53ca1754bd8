#include "qt/app/program.h"

int main(int argc, char** argv) {
    return vintrale::startRoutine(argc > 0 ? argv[0] : nullptr);
}
