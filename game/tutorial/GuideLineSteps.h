/*
 * Gives each guide its own component type, with the behaviour inherited from GuideLineBase and the
 * step indexes as compile-time constants. An index has meaning only together with its guide: 0 is
 * GL_MenuInn in one class and GL_MenuChest in another.
 */
#pragma once
// The guides' components: one class per guide, named after it, adding only the step indexes the
// screens show (a template's root carries the class of its guide; GuideLineLevelX serves the two
// guides between the others, whose steps no screen names).
#include "tutorial/GuideLineBase.h"

// Name must be the enclosing class itself: it becomes the type name and the type that Clone
// constructs. A class that left the macro out would inherit the base's versions and lose its own
// identity when copied. The macro is undefined at the end so that it does not reach the including
// files.
#define GUIDE_LINE_CLASS(Name)                                         \
    std::string TypeName() const override { return #Name; }           \
    std::unique_ptr<::engine::Component> Clone() const override {      \
        return std::unique_ptr<::engine::Component>(new Name(*this)); \
    }

class GuideLineLevel1 : public GuideLineBase {
public:
    static constexpr int GL_Lv1_NextLevel = 0;
    GUIDE_LINE_CLASS(GuideLineLevel1)
};

class GuideLineLevel2 : public GuideLineBase {
public:
    static constexpr int GL_MenuLevel = 0;
    static constexpr int GL_PlayLevel = 1;
    static constexpr int GL_BackMenu = 2;
    GUIDE_LINE_CLASS(GuideLineLevel2)
};

class GuideLineTask : public GuideLineBase {
public:
    static constexpr int GL_MenuInn = 0;
    static constexpr int GL_InnRest = 1;
    static constexpr int GL_TaskAward = 2;
    static constexpr int GL_InnBackMenu = 3;
    GUIDE_LINE_CLASS(GuideLineTask)
};

class GuideLineChest : public GuideLineBase {
public:
    static constexpr int GL_MenuChest = 0;
    static constexpr int GL_ChestSpeed = 1;
    static constexpr int GL_ChestOpen = 2;
    static constexpr int GL_ChestBackMenu = 3;
    GUIDE_LINE_CLASS(GuideLineChest)
};

class GuideLineSmithy : public GuideLineBase {
public:
    static constexpr int GL_SmithyMenu = 0;
    static constexpr int GL_SmithyUI = 1;
    static constexpr int GL_CreateSmithy = 2;
    GUIDE_LINE_CLASS(GuideLineSmithy)
};

// The constants are not a gapless range: they go from 6 straight to 9, so they cannot be used to
// count or loop over the steps.
class GuideLineSmithyWeapon : public GuideLineBase {
public:
    static constexpr int GL_GameBackMenu = 0;
    static constexpr int GL_InnBackMenu = 1;
    static constexpr int GL_ChestBackMenu = 2;
    static constexpr int GL_MenuSmithy = 3;
    static constexpr int GL_FreeAddSource = 4;
    static constexpr int GL_CreateWeapon = 5;
    static constexpr int GL_UseWeapon = 6;
    static constexpr int GL_SmithyBackMenu = 9;
    GUIDE_LINE_CLASS(GuideLineSmithyWeapon)
};

// Numbering starts at 2 here, so the first constant is not the guide's first index.
class GuideLineUseWeapon : public GuideLineBase {
public:
    static constexpr int GL_UseWeaponChoose = 2;
    static constexpr int GL_UseWeaponAttack = 3;
    static constexpr int GL_UseWeaponRepair = 4;
    GUIDE_LINE_CLASS(GuideLineUseWeapon)
};

class GuideLineLevelX : public GuideLineBase {
public:
    GUIDE_LINE_CLASS(GuideLineLevelX)
};

#undef GUIDE_LINE_CLASS
