/*
 * Places the Bottom canvas for the window first and only then syncs its tree, because the
 * rectangles below it depend on the canvas's own size.
 */
#include "screens/ScreenMeasure.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/UIManager.h"

engine::RectTransform* PlaceBottomCanvasNow() {
    engine::Transform* bottom = UIManager::Instance().BottomCanvas();
    if (!bottom) return nullptr;
    engine::GameObject* o = bottom->GetGameObject();
    if (auto* canvas = o->GetComponent<engine::Canvas>()) canvas->PlaceOnScreen();
    auto* rt = o->GetComponent<engine::RectTransform>();
    if (rt) rt->SyncTree();
    return rt;
}
