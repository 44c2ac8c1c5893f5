#include <cstdio>

#include "engine/system/Log.h"

int main(int, char**) {
    engine::Log::Info("puzzlebattle: nothing to run yet");
    return 0;
}
