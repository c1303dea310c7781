#pragma once

// Rules of stunts and career-skill offers.
class StaticDimension {
public:
    // Fills the stunt list of the new-hero screen, once.
    static void StuntList();
};
