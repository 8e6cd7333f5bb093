/*
 * Drives a ViewController through location changes, overlays and refused views. One kind of view
 * finishes showing and hiding by itself, while the other waits for the test to call its completion
 * methods, which lets a test stop between two steps and look. The fixture turns the controller's
 * six events into a running text of words and view initials, so one string comparison checks both
 * which events came and in what order.
 */
#include "framework/view/ViewController.h"

#include <gmock/gmock.h>

#include "engine/data/Register.h"
#include "support/EngineFixture.h"

namespace Pelmo::Tests {
namespace {

using namespace Kavu::View;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Overrides nothing, so the base class completes a show within the call that starts it.
class QuickView final : public AbstractView {
    BOOST_DESCRIBE_CLASS(QuickView, (AbstractView), (), (), ())
};

/// Shows and hides only when the test says so.
class SlowView final : public AbstractView {
public:
    using AbstractView::OnHideComplete;
    using AbstractView::OnShowComplete;
    // Kept so that a test can tell which of several requests produced this view.
    ViewData shownWith;

private:
    void OnShowStart(const ViewData& data) override { shownWith = data; }
    // Left empty on purpose: the view stays in Hiding until the test calls OnHideComplete.
    void OnHideStart() override {}

    BOOST_DESCRIBE_CLASS(SlowView, (AbstractView), (), (), ())
};

// The number has no meaning of its own; it makes distinct types that can be registered under
// separate names.
template <int>
class BrokenView final : public AbstractView {
    BOOST_DESCRIBE_CLASS(BrokenView, (AbstractView), (), (), ())
};

ENGINE_REGISTER(QuickView, "Tests.QuickView");
ENGINE_REGISTER(SlowView, "Tests.SlowView");
// UnlistedView is registered but absent from the fixture's asset list, LostView points to an asset
// that is not added, and EmptyView points to a template without components.
ENGINE_REGISTER(BrokenView<0>, "UnlistedView");
ENGINE_REGISTER(BrokenView<1>, "LostView");
ENGINE_REGISTER(BrokenView<2>, "EmptyView");

class ViewControllerTest : public EngineFixture {
protected:
    ViewControllerTest() {
        assets.Add("Template", "Quick", R"({"components": {"QuickView": {}}})");
        assets.Add("Template", "Slow", R"({"active": false, "components": {"SlowView": {}}})");
        assets.Add("Template", "Empty", "{}");
        views = Spawn(R"({"components": {"ViewController": {"viewParent": ".", "_viewAssets": [
            {"viewTypeID": "QuickView", "resourcePath": "Quick"}, {"viewTypeID": "SlowView", "resourcePath": "Slow"},
            {"viewTypeID": "LostView", "resourcePath": "Lost"}, {"viewTypeID": "EmptyView", "resourcePath": "Empty"},
            {"viewTypeID": "Transform", "resourcePath": "Quick"}]}}})")
                    .GetComponent<ViewController>();
        RunFrames(1);
        const std::pair<ViewController::ViewEvent*, const char*> events[] = {
            {&views->EventViewRequested, "asked"}, {&views->EventViewCreated, "made"},
            {&views->EventShowStart, "showing"},   {&views->EventShowComplete, "shown"},
            {&views->EventHideStart, "hiding"},    {&views->EventHideComplete, "hidden"}};
        // The handlers outlive the array, but the copied pointers stay valid because they point to
        // string literals.
        for (const auto& [event, word] : events) {
            event->Add(views, [this, what = word](ViewController&, ViewType view, ViewDisplayMode) {
                history += fmt::format("{}:{} ", what, view.name().front());
            });
        }
    }

    // The cast is to a reference, so a location of another type throws instead of being read as a
    // SlowView.
    SlowView& slowLocation() const { return dynamic_cast<SlowView&>(*views->currentLocation()); }

    Engine::Handle<ViewController> views;
    std::string history;
};

TEST_F(ViewControllerTest, LocationWaitsForTheOldOneAndTheNewestRequestWins) {
    views->ChangeLocation<SlowView>(1);
    // A handle rather than a reference, because the view is destroyed before the test ends and the
    // handle is asked about that.
    const Engine::Handle first = &slowLocation();
    first->ChangeLocation<QuickView>();
    EXPECT_EQ(std::exchange(history, {}), "asked:S made:S showing:S ") << "a view that is still showing cannot leave";

    // Asked through the controller, the showing view starts to hide at once. The second request
    // then replaces the first while the hide is pending, so no QuickView is made.
    views->ChangeLocation<QuickView>();
    views->ChangeLocation<SlowView>(2);
    // A show that completes after hiding has begun is ignored: the state stays Hiding and no
    // "shown:S" is recorded.
    first->OnShowComplete();
    EXPECT_EQ(first->state(), ViewState::Hiding) << "there is no way back";
    first->OnHideComplete();
    EXPECT_EQ(history, "asked:Q hiding:S asked:S hidden:S made:S showing:S ");
    // The 2 proves that the new view got the data of the latest request, not that of the first.
    EXPECT_EQ(std::any_cast<int>(slowLocation().shownWith), 2);
    EXPECT_EQ(views->lastLocation(), ViewType::Of<SlowView>());
    EXPECT_FALSE(views->targetLocation());
    RunFrames(1);
    EXPECT_FALSE(first);
}

TEST_F(ViewControllerTest, ImmediateLocationOverlapsTheOldOneBeneathTheOverlays) {
    views->OpenOverlay<QuickView>();
    views->ChangeLocation<SlowView>();
    SlowView& old = slowLocation();
    views->ChangeLocation<QuickView>({}, true);
    EXPECT_TRUE(views->currentLocation()->IsActive());
    // The children are the old location, the new one and the overlay, in that order, which puts
    // the overlay at index 2.
    EXPECT_EQ(views->GetOverlay<QuickView>()->transform().GetSiblingIndex(), 2);
    // Three views but two resources: the overlay and the new location share Quick. Slow is let go
    // once the old location has hidden.
    EXPECT_EQ(views->loadedResourceCount(), 2);

    history.clear();
    old.OnHideComplete();
    EXPECT_EQ(history, "hidden:S ");
    EXPECT_EQ(views->loadedResourceCount(), 1);
}

TEST_F(ViewControllerTest, OverlaysCloseNewestFirstAndOnlyOnceAndAParkedOneFollows) {
    views->OpenOverlay<SlowView>();
    views->OpenOverlay<SlowView>();
    const auto open = views->showingOverlays();
    std::vector<ViewState> oldestWhenOneHides;
    // Notes the state of the first overlay at each hide. The first entry is Showing because the
    // newer overlay goes first; there is no third entry because an overlay already hiding is not
    // hidden again.
    views->EventHideStart.Add(views, [&](auto&, auto, auto) { oldestWhenOneHides.push_back(open[0]->state()); });
    views->CloseOverlay<SlowView>();
    // The flag closes what is still open and parks the new overlay until a hide completes.
    views->OpenOverlay<QuickView>({}, true);
    EXPECT_THAT(oldestWhenOneHides, testing::ElementsAre(ViewState::Showing, ViewState::Hiding));
    EXPECT_FALSE(views->IsOverlayOpen<QuickView>());

    views->GetOverlay<SlowView>()->OnHideComplete();
    EXPECT_TRUE(views->IsOverlayOpen<QuickView>());
    EXPECT_FALSE(views->targetOverlay());

    history.clear();
    // Here the second argument names a view to wait for. That one has already hidden, so all four
    // events come within the call.
    views->OpenOverlay<QuickView>({}, open[0].get());
    EXPECT_EQ(history, "asked:Q made:Q showing:Q shown:Q ") << "it does not wait for a view that is gone";
}

TEST_F(ViewControllerTest, UnusableViewsAreRefusedAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"UnlistedView", "Invalid view type: UnlistedView"},
        {"LostView", "Resource not found for: LostView"},
        {"EmptyView", "Resource for EmptyView has no view component attached!"}};
    for (const auto& [name, message] : cases) {
        const ViewType view = ViewType::Named(name);
        EXPECT_THAT([&] { views->OpenOverlay(view); }, ThrowsMessage<Engine::Error>(HasSubstr(message)));
    }
    EXPECT_THAT([&] { views->CloseOverlay(ViewType::Named("UnlistedView")); },
                ThrowsMessage<Engine::Error>(HasSubstr("Invalid view type: UnlistedView")));
    // EmptyView's template is found before the view is refused, so this also checks that its
    // resource and instance are released.
    EXPECT_EQ(views->loadedResourceCount(), 0);
    EXPECT_EQ(views->transform().childCount(), 0);
}

}
}
