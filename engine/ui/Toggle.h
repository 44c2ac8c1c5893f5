#pragma once
// A toggle: a tap flips isOn and raises onValueChanged with the new value. The check-mark graphic
// is shown while on. In a ToggleGroup, turning one on turns the others off (each raising its own
// event), and unless the group allows switching off, tapping the one that is on keeps it on.
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    ~Toggle() override;

    Ref<Graphic> graphic;  // the check mark

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    UIEvent<bool>& OnValueChanged() { return onValueChanged_; }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

    std::string TypeName() const override { return "Toggle"; }
    ENGINE_CLONEABLE(Toggle)
    void RemapReferences(const CloneContext& ctx) override;

protected:
    Toggle(const Toggle&);
    void Start() override;
    void OnEnable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    UIEvent<bool> onValueChanged_;
};

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle of the group off (allowed only when allowSwitchOff).
    void SetAllTogglesOff(bool notify = true);

    std::string TypeName() const override { return "ToggleGroup"; }
    ENGINE_CLONEABLE(ToggleGroup)

protected:
    ToggleGroup(const ToggleGroup&) : Component() {}

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
