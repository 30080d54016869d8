#pragma once

/// A tile that a path search has reached.
struct AstarItem {
    int col = 0;
    int row = 0;
    int g = 0;    ///< the cost from the start
    int h = 0;    ///< the estimate to the target
    int fid = 0;  ///< where in the close list the tile that it was reached from is
    int f = 0;    ///< g + h

    int getcol() const { return col; }
    int getrow() const { return row; }
    int getg() const { return g; }
    int geth() const { return h; }
    int getfid() const { return fid; }
    int getf() const { return f; }
    void setpos(int newCol, int newRow) {
        col = newCol;
        row = newRow;
    }
    void setPos(int newCol, int newRow) { setpos(newCol, newRow); }
    void setg(int value) { g = value; }
    void seth(int value) { h = value; }
    void setfid(int value) { fid = value; }
    void setf(int value) { f = value; }
};
