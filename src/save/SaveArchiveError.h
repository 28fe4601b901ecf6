#pragma once
#include <stdexcept>
#include <string>

// An exported save that cannot be imported, with the reason in words for the player.
class SaveArchiveError : public std::runtime_error {
public:
    enum class Kind {
        NotOurs,  // some other file
        Newer,    // a save format this version of the game does not know
        Damaged,  // ours, but changed, cut short or malformed
    };

    SaveArchiveError(Kind kind, const std::string& reason) : std::runtime_error(reason), kind_(kind) {}
    // Ours, but not as the game writes it.
    static SaveArchiveError damaged(const std::string& reason) {
        return SaveArchiveError(Kind::Damaged, "it is damaged: " + reason);
    }
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};
