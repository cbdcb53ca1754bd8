// A library that loads but lacks the skin engine's entry point.
extern "C" __declspec(dllexport) int SkinH_Attach() {
    return 0;
}
