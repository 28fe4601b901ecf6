#pragma once

// One owned decoration item, the record of the saved user item list (fields in saved order).
struct UserItem {
    int id = 0;
    int master_id = 0;
    float position_x = 0;
    float position_y = 0;
    int status = 0;
    int type = 0;
    int sorting_order = 0;

    bool operator==(const UserItem&) const = default;
};
