// The two behaviours that the artwork can give a clip by its `role`.
#include "board/roles.h"

namespace quiverly {
namespace {

/// The only source of a dart's two sounds. The artwork starts it, and it plays once.
void dart_Sound_Anim(Clip& clip, const app_Shell& shell) {
    clip.on_frame(2, [&shell] { shell.play(Sound::throws); });
    clip.on_frame(12, [&shell] { shell.play(Sound::hit); });
    clip.on_frame(clip.art().frame_count, [&clip] { clip.stop(); });
}

/// A banner: it rests at its first frame, and lets touches through until it is back there.
void pose_Mc(Clip& clip) {
    clip.on_frame(1, [&clip] {
        clip.stop();
        clip.touchable = true;
    });
    clip.on_frame(2, [&clip] { clip.touchable = false; });
}

} // namespace

void cast_roles(const app_Shell& shell) {
    shell.stage.root().for_each([&shell](Clip& clip) {
        const std::string& role = clip.art().role;
        if (role == "dart_Sound_Anim") {
            dart_Sound_Anim(clip, shell);
        } else if (role == "pose_Mc") {
            pose_Mc(clip);
        } else if (!role.empty()) {
            throw AssetError("the clip " + clip.path() + " has the unknown role " + role);
        }
    });
}

} // namespace quiverly
