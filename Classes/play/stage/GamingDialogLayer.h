#pragma once

#include <functional>
#include <string>
#include <vector>

#include "extension/advance/TouchDisableLayer.h"

/// One story dialogue over a level: letterbox bars, a portrait and a text box that shows the next line at
/// every tap. It swallows all touches, and removes itself after the last line.
class GamingDialogLayer : public TouchDisableLayer {
public:
    using Handler = std::function<void()>;

    /// `onOpen` runs before the overlay's nodes exist, so it may pause the whole level. Null, with nothing
    /// called or paused, when the dialogue has no text.
    static eng::RefPtr<GamingDialogLayer> create(const Handler& onOpen, const Handler& onClose, int id,
                                                 bool alternateSpeakers);
    bool init(const Handler& onOpen, const Handler& onClose, int id, bool alternateSpeakers);

    void onNextTextShowPressed();

private:
    void upDownBlackHasOver();
    void girlHasCome();
    void showDialogText(int line);
    void close();
    void goOutCallBack();

    Handler m_onClose;
    int m_nDialogId = 0;
    bool m_bAlternateSpeakers = false;
    std::vector<std::string> m_vLines;
    int m_nCurLine = 0;
};
