/*
 * Keeps the list of sinking pieces and settles how each one ends. postFood adds a piece and hands
 * it this manager; the piece later reports itself to removeFood as fallen or eaten, and being in
 * the list decides whether the report still counts. A meal raises fullness and may pay a point,
 * both inside one save transaction.
 */
#include "care/FoodManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "care/Food.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/render/SpriteRenderer.h"
#include "points/PointModel.h"
#include "save/SaveWrapper.h"
#include "ui/StringManager.h"
#include "ui/TickerManager.h"

using platform::SceneObject;

namespace {

// A piece without a Food or a renderer still gets all four fields, with 0 for the value or the
// order.
nlohmann::json pieceFields(const SceneObject& piece) {
    auto* food = piece.get<Food>();
    auto* renderer = piece.get<platform::SpriteRenderer>();
    platform::Vector3 p = piece.transform().position();
    return {{"x", p.x},
            {"y", p.y},
            {"value", food ? food->param.value : 0.0f},
            {"order", renderer ? renderer->sortingOrder : 0}};
}

nlohmann::json piecesFields(const std::vector<platform::Ref<SceneObject>>& pieces) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& piece : pieces) {
        // Empty refs are left out, so the dump can list fewer pieces than getFoodCount reports.
        if (piece) out.push_back(pieceFields(*piece));
    }
    return out;
}

}  // namespace

void FoodManager::awake() {
    context().dumpFields().add("food", {*this, [this](nlohmann::json& v) { v = piecesFields(foodObjList); }});
}

void FoodManager::start() {
    mouse = animal ? animal->findChild("Mouse") : nullptr;
}

void FoodManager::postFood() {
    platform::Context& ctx = context();
    float x = ctx.random().range(DROP_X_MIN, DROP_X_MAX);
    SceneObject* piece = ctx.instantiate(foodTemplate);
    if (!piece) return;
    piece->setName("food");
    piece->transform().setPosition({x, DROP_Y, 0});
    piece->transform().setRotation(transform().rotation());
    if (auto* renderer = piece->get<platform::SpriteRenderer>())
        renderer->sortingOrder = _animalSortingOrder();
    // Food reports falls and contacts only through foodManager; without it a piece would sink past
    // the floor and never be removed.
    if (auto* food = piece->get<Food>()) {
        food->foodManager = this;
        food->mouse = mouse;
    }
    foodObjList.emplace_back(piece);
}

SceneObject* FoodManager::getNearFood() {
    if (foodObjList.empty()) return nullptr;
    // Without a mouth the last stored position stays in use.
    if (mouse) mousePosition = mouse->transform().position();
    SceneObject* nearest = nullptr;
    float best = 0;
    // Distances 3, 1, 2 pick the second piece: 3 replaces the start value, 1 is smaller, 2 is not.
    // Of two equal distances above 0 the earlier drop wins, because the comparison is strict.
    for (const auto& ref : foodObjList) {
        SceneObject* piece = ref.get();
        if (!piece) continue;
        platform::Vector3 p = piece->transform().position();
        float d = std::hypot(p.x - mousePosition.x, p.y - mousePosition.y);
        // 0 is the start value, so a piece right at the mouth gives way to the next one.
        if (best > d || best == 0) {
            best = d;
            nearest = piece;
        }
    }
    return nearest;
}

void FoodManager::removeFood(SceneObject& foodObj, REMOVE_TYPE type) {
    auto it = std::find(foodObjList.begin(), foodObjList.end(), platform::Ref<SceneObject>(&foodObj));
    // Eaten by contact and by the mouth in one frame: it only counts once.
    if (it == foodObjList.end()) return;
    // The entry goes first, so a repeated report finds nothing; the object itself must last until
    // _feed has read its value.
    foodObjList.erase(it);
    if (type == REMOVE_TYPE::EAT) _feed(foodObj);
    context().scene().destroy(foodObj);
}

int FoodManager::_animalSortingOrder() const {
    if (!animal) return 0;
    auto* renderer = animal->get<platform::SpriteRenderer>();
    return renderer ? renderer->sortingOrder : 0;
}

void FoodManager::_feed(SceneObject& foodObj) {
    // The piece is still destroyed by removeFood in this case, but it feeds nobody.
    if (!growModel) {
        context().log().error("GrowModel is nothing");
        return;
    }
    auto* food = foodObj.get<Food>();
    // Read before the meal, since the point is due only for crossing the threshold: going from 90
    // to 100 pays, going from 99 to 100 does not.
    float before = growModel->param.fullness;
    // The meal and its point in one commit, so that a kill cannot keep one without the other.
    SaveWrapper::transaction([&] {
        growModel->attachFullness(food ? food->param.value : 0);
        if (before < FULL_FULLNESS && growModel->param.fullness >= FULL_FULLNESS) _giveFullPoint();
    });
}

// The message and the point do not depend on each other: if one receiver is missing, that is
// logged and the other still gets its part.
void FoodManager::_giveFullPoint() {
    platform::Context& ctx = context();
    if (Pelk::TickerManager* ticker = tickerManager.get()) {
        ticker->add(StringManager::Instance().get("MESSAGE_FULL_POINT_GET", {std::to_string(FULL_POINT)}));
    } else {
        ctx.log().error("TickerManager is nothing");
    }
    if (pointModel) {
        pointModel->increasePoint(FULL_POINT);
    } else {
        ctx.log().error("PointModel is nothing");
    }
}
