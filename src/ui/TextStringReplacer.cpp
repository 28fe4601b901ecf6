/*
 * Looks the string up a single time, at start; an object without a text label is left alone.
 */
#include "ui/TextStringReplacer.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/StringManager.h"

void TextStringReplacer::start() {
    if (auto* label = object().get<platform::Text>())
        label->text = StringManager::Instance().get(string_key, replace_args);
}
