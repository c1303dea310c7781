/*
 * Builds objects from JSON in two stages. Build recurses through nodes and templates, setting each
 * object's own values and queueing its components; Wake then loads the fields of all queued
 * components before the first Awake, so that an Awake can rely on its neighbours' values. The
 * queue points into the asset's JSON and file name, which must outlive Wake.
 */
#include "platform/core/TreeBuilder.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"

namespace {

const Json& List(Fields& fields, std::string_view key) {
    // Static because a reference to it is returned; callers then loop zero times over a missing or
    // wrong list.
    static const Json kNone = Json::array();
    const Json& list = fields.Raw(key);
    if (list.is_array()) return list;
    if (!list.is_null()) fields.Complain(std::string(key) + " must be a list");
    return kNone;
}

}  // namespace

void TreeBuilder::Build(const Assets::Tree& tree, GameObject& object) {
    // If A uses B and B uses A, open_ holds A and B when A comes up again, and BuildNode refuses
    // it. Using one template twice side by side is fine, as it is popped in between.
    open_.push_back(&tree);
    BuildNode(tree.root, tree.file, object);
    open_.pop_back();
}

void TreeBuilder::Wake() {
    for (const Pending& pending : pending_) {
        Fields fields(*pending.values, pending.component->Object(), *pending.file);
        pending.component->Guarded([&] { pending.component->Load(fields); });
        fields.ComplainOfUnread();
    }
    for (const Pending& pending : pending_) pending.component->Guarded([&] { pending.component->Awake(); });
}

void TreeBuilder::BuildNode(const Json& node, const std::string& file, GameObject& object) {
    Fields fields(node, object, file);
    // The template goes first, so that the node's own keys below overwrite what it set.
    if (const std::string base = json::ToText(fields.Raw("template")); !base.empty()) {
        const Assets::Tree* tree = assets_.HasTemplate(base) ? assets_.Template(base) : nullptr;
        if (!tree) {
            fields.Complain("missing template " + base);
        } else if (std::ranges::find(open_, tree) != open_.end()) {
            fields.Complain("template " + base + " contains itself");
        } else {
            Build(*tree, object);
        }
    }

    // Starts from the state the template left, which a node without "active" keeps.
    bool active = object.IsActiveSelf();
    fields.Read("name", object.name);
    fields.Read("tag", object.tag);
    fields.Read("active", active);
    fields.Read("position", object.local.position);
    fields.Read("scale", object.local.scale);
    fields.Read("rotation", object.local.rotation);
    fields.Read("size", object.size);
    // Done before the node's own children are added, as AddChild copies the parent's activity.
    object.SetActive(active);

    for (const Json& entry : List(fields, "components")) {
        const std::string type = json::Text(entry, "type");
        if (Component* component = ComponentRegistry::Attach(type, object)) {
            pending_.push_back({component, &json::Get(entry, "fields"), &file});
        } else {
            fields.Complain("unknown component " + type);
        }
    }
    for (const Json& child : List(fields, "children")) {
        if (child.is_object()) {
            // This adds a sibling even when the template made a child of that name; lookups by
            // name then find the template's.
            BuildNode(child, file, object.AddChild(json::Text(child, "name")));
        } else {
            fields.Complain("a child must be an object");
        }
    }
    fields.ComplainOfUnread();
}
