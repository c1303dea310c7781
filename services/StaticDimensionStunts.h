#pragma once

// The stunts of the new-hero screen of "Home"; the rest of StaticDimension is in town/.
namespace StaticDimension {

// Fills the stunt list of the new-hero screen, once.
void StuntList();

}  // namespace StaticDimension
