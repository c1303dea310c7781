/*
 * Fills the hero panel's stunt list with a row for each stunt in the tables and gives each row its
 * stunt's id.
 */
#include "services/StaticDimensionStunts.h"

#include "services/Hero.h"
#include "services/Home.h"
#include "services/PublicText.h"
#include "services/Tables.h"
#include "services/Tool.h"

void StaticDimension::StuntList() {
    GameObject& list = Home::Instance->Object().Require("HeroStunt/Attribute");
    // Rows stay once made; without this check a further call would add them all again.
    if (list.ChildCount() > 0) return;
    for (const auto& [id, stunt] : Tables::Stunts().items()) {
        const GameObject& row = Tool::LoadByName("Home/Stunt", list);
        PublicText::In(row.Require("Name")).text = json::Text(stunt, "name");
        PublicText::In(row.Require("Describe")).text = json::Text(stunt, "describe");
        row.Require<Hero>().id = id;
    }
}
