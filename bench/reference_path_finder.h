/*
 * Runs A* over the eight neighbours of each floor cell and returns the cells from start to goal.
 * FindPathGrid resets the nodes, then repeatedly expands the cheapest open one until that is the
 * goal, and CalculatePath follows the cameFromNode links back. Costs and links live in nodes_, one
 * per grid cell. The nodes and both lists are members overwritten by each search, so one finder
 * cannot run two searches at once.
 */
#pragma once
// The floor search written out as the game was tuned with it: plain open and closed lists,
// a linear scan for the lowest fCost (first entered wins a tie), linear membership tests, the
// whole searched area cleared before each search and fresh lists for every answer.
// Kept as the yardstick for GridPath: the benchmark times both, tests/floor checks that they
// give the same paths. Do not optimise it.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "grid/grid.h"
#include "platform/math.h"

class ReferencePathFinder {
 public:
  // Integer costs in tenths of a cell: a diagonal is about 1.4 cells long, hence 14 against 10.
  static constexpr int MOVE_STRAIGHT_COST = 10;
  static constexpr int MOVE_DIAGONAL_COST = 14;

  // Node i must belong to the cell whose CellIndex is i, because NodeOf looks nodes up by that
  // index. girdSize has to match the grid's width and height: the reset runs over it, while
  // neighbours are bounded by the grid.
  ReferencePathFinder(Grid& grid, platform::Vector2 girdSize)
      : grid_(grid), girdSize_(girdSize), nodes_(static_cast<size_t>(grid.CellCount())) {
    for (int i = 0; i < grid.CellCount(); ++i) nodes_[static_cast<size_t>(i)].cell = &grid.Cell(i);
  }

  // Gives nullopt for a null end or when no route exists. If both ends are the same cell, the path
  // is that one cell. The start is not tested for being a collider, but a goal that is one is
  // never entered.
  std::optional<std::vector<GridObject*>> FindPathGrid(GridObject* current, GridObject* find) {
    if (!current || !find) return std::nullopt;
    Node* startNode = NodeOf(current);
    Node* endNode = NodeOf(find);
    openList = {startNode};
    closedList = {};
    for (int x = 0; x < girdSize_.x; ++x) {
      for (int y = 0; y < girdSize_.y; ++y) {
        Node* node = NodeOf(grid_.GetGridObjectXY(x, y));
        node->cameFromNode = nullptr;
        // Nodes begin with gCost 0, and later hold the last search's costs; without this reset no
        // new cost would be lower and cells would not be entered.
        node->gCost = INT_MAX;
      }
    }
    startNode->gCost = 0;
    startNode->hCost = CalculateDistanceCost(startNode, endNode);
    startNode->fCost = startNode->gCost + startNode->hCost;

    while (!openList.empty()) {
      Node* currentNode = GetLowestFCostNode(openList);
      // Tested when the goal is taken out, not when first seen, so a cheaper route found meanwhile
      // can still replace its parent.
      if (currentNode == endNode) return CalculatePath(endNode);
      openList.erase(std::find(openList.begin(), openList.end(), currentNode));
      closedList.push_back(currentNode);
      for (Node* neighbourNode : GetNearGirdObject(currentNode)) {
        if (Contains(closedList, neighbourNode)) continue;
        if (neighbourNode->cell->IsCollider) {
          // Closing a blocked cell spares later neighbours from testing it again.
          closedList.push_back(neighbourNode);
          continue;
        }
        int tentativeGCost = currentNode->gCost + CalculateDistanceCost(currentNode, neighbourNode);
        // Strictly lower, so among equal routes the first parent stays. A node already open is
        // updated in place and keeps its position for ties.
        if (tentativeGCost < neighbourNode->gCost) {
          neighbourNode->cameFromNode = currentNode;
          neighbourNode->gCost = tentativeGCost;
          neighbourNode->hCost = CalculateDistanceCost(neighbourNode, endNode);
          neighbourNode->fCost = neighbourNode->gCost + neighbourNode->hCost;
          if (!Contains(openList, neighbourNode)) openList.push_back(neighbourNode);
        }
      }
    }
    return std::nullopt;
  }

 private:
  // The per-cell search scratch; starts zeroed, as a freshly loaded cell does.
  struct Node {
    GridObject* cell = nullptr;
    Node* cameFromNode = nullptr;
    int gCost = 0;
    int hCost = 0;
    int fCost = 0;
  };

  Node* NodeOf(GridObject* cell) {
    return &nodes_[static_cast<size_t>(grid_.CellIndex(cell->x, cell->y))];
  }

  static bool Contains(const std::vector<Node*>& list, Node* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
  }

  // Serves as both step cost and estimate. For 5 cells across and 2 up: 14 * 2 diagonal plus 10 *
  // 3 straight gives 58.
  static int CalculateDistanceCost(Node* a, Node* b) {
    int xDistance = std::abs(a->cell->x - b->cell->x);
    int yDistance = std::abs(a->cell->y - b->cell->y);
    int remaining = std::abs(xDistance - yDistance);
    return MOVE_DIAGONAL_COST * std::min(xDistance, yDistance) + MOVE_STRAIGHT_COST * remaining;
  }

  // The list must not be empty; the search loop's condition ensures that.
  static Node* GetLowestFCostNode(const std::vector<Node*>& pathNodeList) {
    Node* lowestFCostNode = pathNodeList[0];
    for (size_t i = 1; i < pathNodeList.size(); ++i) {
      if (pathNodeList[i]->fCost < lowestFCostNode->fCost) lowestFCostNode = pathNodeList[i];
    }
    return lowestFCostNode;
  }

  std::vector<GridObject*> CalculatePath(Node* endNode) {
    std::vector<GridObject*> path;
    path.push_back(endNode->cell);
    Node* currentNode = endNode;
    // Ends at the start, whose link stays null because no cost can go below its 0.
    while (currentNode->cameFromNode != nullptr) {
      path.push_back(currentNode->cameFromNode->cell);
      currentNode = currentNode->cameFromNode;
    }
    std::reverse(path.begin(), path.end());
    return path;
  }

  // The order of these pushes decides ties in the open list, and so which of several equal paths
  // is returned. Cell (0,0) of a larger grid gives (1,0), (1,1), (0,1).
  std::vector<Node*> GetNearGirdObject(Node* currentNode) {
    std::vector<Node*> neighbourList;
    const int x = currentNode->cell->x;
    const int y = currentNode->cell->y;
    if (x - 1 >= 0) {
      neighbourList.push_back(NodeOf(grid_.GetGridObjectXY(x - 1, y)));
      if (y - 1 >= 0) neighbourList.push_back(NodeOf(grid_.GetGridObjectXY(x - 1, y - 1)));
      if (y + 1 < grid_.Height())
        neighbourList.push_back(NodeOf(grid_.GetGridObjectXY(x - 1, y + 1)));
    }
    if (x + 1 < grid_.Width()) {
      neighbourList.push_back(NodeOf(grid_.GetGridObjectXY(x + 1, y)));
      if (y - 1 >= 0) neighbourList.push_back(NodeOf(grid_.GetGridObjectXY(x + 1, y - 1)));
      if (y + 1 < grid_.Height())
        neighbourList.push_back(NodeOf(grid_.GetGridObjectXY(x + 1, y + 1)));
    }
    if (y - 1 >= 0) neighbourList.push_back(NodeOf(grid_.GetGridObjectXY(x, y - 1)));
    if (y + 1 < grid_.Height()) neighbourList.push_back(NodeOf(grid_.GetGridObjectXY(x, y + 1)));
    return neighbourList;
  }

  Grid& grid_;
  platform::Vector2 girdSize_;
  // Must not be resized after construction: the lists and cameFromNode hold pointers into it.
  std::vector<Node> nodes_;
  std::vector<Node*> openList;
  std::vector<Node*> closedList;
};
