/*
 * Runs one scene tree frame by frame, from building it to tearing it down. Step goes through its
 * phases in a fixed order; code called in them may ask for destroys and scene switches, which wait
 * in destroyed_ and nextScene_ until near the end of the frame. The phases walk flat lists that
 * Lists gathers again from the tree once TreeChanged has marked them stale. The free functions at
 * the end go through Engine::Current, so an engine must exist when they are called.
 */
#include "platform/core/Engine.h"

#include "platform/anim/Animator.h"
#include "platform/core/TreeBuilder.h"
#include "platform/net/PlaceholderVideo.h"
#include "platform/ui/Layout.h"

Engine::Engine(Setup setup)
    : assets_(std::move(setup.assetFolders)),
      preferences_(std::move(setup.preferences)),
      http_(std::move(setup.http)),
      videos_(setup.videos ? std::move(setup.videos) : std::make_unique<PlaceholderVideo>()),
      random_(setup.seed) {
    if (current_) throw std::logic_error("only one engine can run at a time");
    current_ = this;
}

Engine::~Engine() {
    // Closed while current_ is still set, since OnDestroy callbacks may call Destroy, Prefs and
    // the like.
    CloseScene();
    current_ = nullptr;
}

void Engine::Step(float dt) {
    ++frame_;
    time_ += dt;
    if (http_) http_->Poll();
    videos_->Poll(dt);
    input_.Dispatch(*root_);

    StartNewComponents();
    for (Component* component : Lists().updates) {
        // Checked again here because an earlier Update in the same walk may have deactivated or
        // destroyed this object after the list was gathered.
        if (component->object_->IsActive()) component->Guarded([&] { component->Update(dt); });
    }
    scheduler_.ResumeAll();
    contacts_.Update(Lists().triggers);
    for (Animator* animator : Lists().animators) {
        if (animator->Object().IsActive()) animator->Advance(dt);
    }

    FreeDestroyed();
    scheduler_.Sweep();
    // The request is cleared before the scene opens, so a LoadScene made while the new scene wakes
    // is kept for the next frame.
    if (nextScene_) OpenScene(*std::exchange(nextScene_, std::nullopt));
    ArrangeLayouts();
}

bool Engine::OpenScene(const std::string& name) {
    const Assets::Tree* scene = assets_.Scene(name);
    if (!scene) return false;
    CloseScene();
    sceneName_ = name;
    root_ = std::make_unique<GameObject>(name);
    TreeBuilder builder(assets_);
    builder.Build(*scene, *root_);
    builder.Wake();
    ArrangeLayouts();
    return true;
}

void Engine::Destroy(GameObject& object) {
    // A second Destroy in the same frame is ignored, and so is one of the root, which has no
    // parent to be removed from.
    if (object.destroyed_ || !object.parent_) return;
    object.destroyed_ = true;
    object.RefreshActive();
    destroyed_.emplace_back(&object);
}

// Only called between phases, never while one of the lists is being walked.
const FrameLists& Engine::Lists() {
    if (listsStale_) {
        listsStale_ = false;
        lists_.starts.clear();
        lists_.updates.clear();
        lists_.triggers.clear();
        lists_.animators.clear();
        lists_.layouts.clear();
        Gather(*root_);
    }
    return lists_;
}

void Engine::Gather(const GameObject& object) {
    if (!object.active_) return;
    for (const auto& component : object.components_) {
        if (!component->started_) lists_.starts.push_back(component.get());
        if (component->overridesUpdate_) lists_.updates.push_back(component.get());
        component->Enlist(lists_);
    }
    for (const auto& child : object.children_) Gather(*child);
}

void Engine::StartNewComponents() {
    // A Start may make or activate further components, which must also start before they update.
    while (!Lists().starts.empty()) {
        for (Component* component : std::exchange(lists_.starts, {})) {
            // Left unstarted, so Gather can list it again once its object is active. One whose
            // Start throws does count as started and is not retried.
            if (!component->object_->IsActive()) continue;
            component->started_ = true;
            component->Guarded([&] { component->Start(); });
        }
    }
}

void Engine::FreeDestroyed() {
    // Exits go out first, while both parties still exist.
    contacts_.DropInactive();
    while (!destroyed_.empty()) {
        // Taken out first because OnDestroy may destroy more objects; those land in destroyed_ and
        // go in the next round.
        const std::vector<Ref<GameObject>> batch = std::exchange(destroyed_, {});
        for (GameObject* object : batch) {
            // Freeing a parent frees its children too, so a child destroyed in the same batch may
            // be gone already.
            if (!object) continue;
            SayDestroyed(*object);
            std::erase_if(object->parent_->children_,
                          [&](const auto& child) { return child.get() == object; });
        }
        contacts_.DropInactive();
    }
}

void Engine::CloseScene() {
    root_->SetActive(false);
    SayDestroyed(*root_);
    scheduler_.Sweep();
    contacts_ = Contacts();
    destroyed_.clear();
    // There is no root from here until OpenScene makes the next one, so nothing may gather the
    // lists in between.
    root_.reset();
    keepAwake_ = false;
    TreeChanged();
}

void Engine::ArrangeLayouts() {
    for (Layout* layout : Lists().layouts) layout->Arrange();
}

void Engine::SayDestroyed(GameObject& object) {
    object.Send(&Component::OnDestroy);
    // Walked by index with the size read afresh, since an OnDestroy that adds a child could
    // invalidate iterators.
    for (size_t i = 0; i < object.children_.size(); ++i) SayDestroyed(*object.children_[i]);
}

GameObject& Instantiate(std::string_view templateName, GameObject& parent, std::string name) {
    Assets& assets = Engine::Current().Files();
    GameObject& object = parent.AddChild(std::string(templateName));
    TreeBuilder builder(assets);
    if (const Assets::Tree* tree = assets.Template(templateName)) builder.Build(*tree, object);
    // Name and position are set after Build, so that they win over the template's, and before
    // Wake, so that Awake sees them.
    object.name = name.empty() ? std::string(templateName) : std::move(name);
    object.local.position = {};
    builder.Wake();
    return object;
}

void Destroy(GameObject* object) {
    if (object) Engine::Current().Destroy(*object);
}

void LoadScene(std::string name) {
    Engine::Current().LoadScene(std::move(name));
}

Preferences& Prefs() {
    return Engine::Current().Prefs();
}
