#pragma once
// An amount of one material: its id (1 is the diamond; ids follow ESourceType) and how many.
#include <cstdint>

class SourceInfoBase {
public:
    virtual ~SourceInfoBase() = default;

    uint32_t ID = 0;
    int Num = 0;

    virtual void Init(uint32_t id, int num) {
        ID = id;
        Num = num;
    }
    virtual void Reset() {
        ID = 0;
        Num = 0;
    }
};
