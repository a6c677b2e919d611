/*
 * Compares the object's width with its parent's: 500 in 400 gives a scale of 0.8. A parent without
 * width leaves it at 1.
 */
#include "scenes/kit/ShrinkToFit.h"

void ShrinkToFit::Fit() {
    const float width = GetRectTransform().Width();
    const float room = GetTransform().Parent()->GetObject().Get<RectTransform>()->Width();
    const float scale = room > 0 && width > room ? room / width : 1;
    if (GetTransform().LocalScale().x != scale) GetTransform().SetLocalScale(scale);
}
