/*
 * Runs the skeleton of a best-first search: tiles move from the open list to the closed one until
 * one lies beside the target or the open list is empty.
 */
#include "older/tools/MyAstar.h"

#include "scene/TileMap.h"

int MyAstar::findPath(int col, int row, int targetCol, int targetRow, const eng::TileMap* map) {
    m_pMap = map;
    begin(col, row, targetCol, targetRow);
    while (!m_vOpen.empty()) {
        const int index = fromOpenToClose();
        if (isBesideTarget(m_vClose[index].col, m_vClose[index].row)) break;
        starseach(index);
    }
    return 0;
}

void MyAstar::starseach(int index) {
    const int col = m_vClose[index].col - 1;
    const int row = m_vClose[index].row;
    if (col >= 0 && row >= 0 && checkmap(col, row) && checkOpen(col, row, index)) checkclose(col, row);
}

bool MyAstar::checkmap(int col, int row) const {
    // This comes first, so a wall beside the target still counts as walkable.
    if (isBesideTarget(col, row)) return true;
    const eng::TileLayer* meta = m_pMap->layer("Meta");
    const int tile = meta ? meta->tileAt(col, row) : 0;
    // Tile 0 is an empty cell; a map without the layer has no walls at all.
    return tile == 0 || m_pMap->tileProperties(tile).get("Collidable").asString() != "true";
}
