#include "bake/Baker.h"
#include "engine/animation/Animator.h"
#include "engine/data/Assets.h"
#include "engine/scene/Template.h"

namespace Bake {

namespace {

/// A clip meets its fields only in a template, so that is where a mistyped track shows.
void CheckAnimators(Baker& baker) {
    baker.world();
    for (const AssetDraft* draft : baker.Assets("Template")) {
        baker.Try(draft->source, [draft] {
            const Engine::SceneObject& root = Engine::Assets::Get<Engine::Template>(draft->name).root();
            root.ForEachInChildren<Engine::Animator>([](Engine::Animator& animator) { animator.Bind(); }, true);
        });
    }
}

const Step kStep("animators", Stage::Check, CheckAnimators);

}

}
