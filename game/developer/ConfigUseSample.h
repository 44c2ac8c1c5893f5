#pragma once
// An example of configuration access: when it starts it reads the ConstStringData table, its row 1
// and its row list, and logs what it found.
#include <string>

#include "engine/core/Component.h"

namespace Config {

class ConfigUseSample : public engine::Component {
public:
    std::string TypeName() const override { return "ConfigUseSample"; }

protected:
    void Start() override;
};

}  // namespace Config
