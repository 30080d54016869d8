#pragma once

// Short notices at the top of the screen, over whatever screen or level is on show. They take no touches
// and go by themselves, one after another.
namespace menu {

enum class Notice {
    SaveFailed,       // a save could not be written
    RecordsRestored,  // a damaged record was set aside, and the last good pair loaded
    RecordsLost,      // a damaged record was set aside, and nothing could take its place
};

/// Shows the notice, or queues it behind the one on show. One that is already on show or waiting is not
/// queued again.
void showNotice(Notice notice);
/// Takes every notice off the screen and out of the queue.
void clearNotices();

}  // namespace menu
