/*
 * Serves rows by index and finds a row's index by asset name.
 */
#include "model/data/TemplateDataVO.h"

#include "engine/data/Register.h"
#include "model/ListHelpers.h"

namespace Pelmo::Model::Data {

ENGINE_REGISTER(TemplateDataVO, "TemplateDataVO");

const TemplatePrewarmData& TemplateDataVO::GetDataAt(int index) const {
    return ItemAt(_data, index);
}

// The first matching row wins. `HasTemplateAsset` comes through here too, so merely asking about
// an unknown name logs an error.
int TemplateDataVO::GetTemplateIndex(std::string_view assetName) const {
    for (int index = 0; index < GetCount(); ++index) {
        if (GetDataAt(index).templateReference.assetName == assetName) return index;
    }
    Engine::Log::Error("No template data found for {}", assetName);
    return -1;
}

}
