// A skin engine that only notes how it was called and answers what the test asks it to, for the
// tests of the skin step. It draws nothing.
#include <string>

namespace {

int calls = 0;
int answer = 0;
std::string data;
bool passwordWasNull = false;
std::string password;
int lastArguments[3] = {0, 0, 0};

} // namespace

#define RECORDING_ENGINE_EXPORT extern "C" __attribute__((visibility("default")))

RECORDING_ENGINE_EXPORT int SkinH_AttachRes(const unsigned char* bytes, int size, const char* text,
                                            int a, int b, int c) {
    ++calls;
    data.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    passwordWasNull = text == nullptr;
    password = text == nullptr ? "" : text;
    lastArguments[0] = a;
    lastArguments[1] = b;
    lastArguments[2] = c;
    return answer;
}

RECORDING_ENGINE_EXPORT void recordingEngineAnswer(int value) {
    answer = value;
}

// What the last call handed over; the number of calls so far is the result.
RECORDING_ENGINE_EXPORT int recordingEngineCall(const char** bytes, int* size, int* nullPassword,
                                                const char** text, int* arguments) {
    *bytes = data.data();
    *size = static_cast<int>(data.size());
    *nullPassword = passwordWasNull ? 1 : 0;
    *text = password.c_str();
    for (int i = 0; i < 3; ++i) {
        arguments[i] = lastArguments[i];
    }
    return calls;
}
