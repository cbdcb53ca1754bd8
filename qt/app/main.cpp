/*
 * Passes argv[0], or null when argc is zero, to startRoutine.
 */
#include "qt/app/program.h"

int main(int argc, char** argv) {
    return vintrale::qt::startRoutine(argc > 0 ? argv[0] : nullptr);
}
