#pragma once

#include <vector>

#include "core/Ref.h"

// Keeps objects alive and hands out free ones, doubling when it runs dry. A subclass makes the objects and
// says when one is free.
class BasePool : public eng::Ref {
public:
    bool init();

    eng::Ref* get();
    // Offers an object for reuse. Offering it again before it is handed out changes nothing.
    void free(eng::Ref* object);
    void expansion();

    const std::vector<eng::RefPtr<eng::Ref>>& getArray() const { return m_objects; }

protected:
    // The object must remember `index` for indexOfObject.
    virtual eng::RefPtr<eng::Ref> createNewObject(int index) = 0;
    virtual bool isObjectFree(eng::Ref* object) = 0;
    virtual int indexOfObject(eng::Ref* object) = 0;

private:
    void growTo(int size);
    eng::Ref* popFree();

    std::vector<eng::RefPtr<eng::Ref>> m_objects;
    std::vector<int> m_freeIndices;  // a stack
    int m_nLastIndex = 0;            // where the search for a free object starts
};
