#pragma once

struct VolumeSetting {
    // 0 muted, 1 on.
    int type = 1;
    // Step 0 to 3.
    int num = 1;

    // What the step stands for, 25 to 100.
    int Percent() const;
    float Volume() const;
};

struct SoundSettings {
    // Missing or damaged settings read as the default, both at half volume.
    static SoundSettings Read();
    void Write() const;

    // Clicks and battle sounds.
    VolumeSetting arr1;
    // Music.
    VolumeSetting arr2;
};
