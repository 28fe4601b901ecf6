// Built like game code. With MARLO_SORT_BY_TEXT it asks for a sort move by its old text, which must
// not compile; without it, the same call with a move of the enum must.
#include "layout/LayoutManager.h"

void sortToTheFront(LayoutManager& layout, platform::SceneObject& decoration) {
#ifdef MARLO_SORT_BY_TEXT
    layout.sort(decoration, "MostFront");
#else
    layout.sort(decoration, SortMove::MOST_FRONT);
#endif
}
