// What feeding.txt must show wherever it runs: the desktop's headless driver or the page.
import assert from 'node:assert/strict';

export function checkFeeding(lines) {
  const errors = lines.filter((l) => l.error);
  assert.deepEqual(errors, [], 'no command failed');
  const dumps = lines.filter((l) => l.grow);
  assert.equal(dumps.length, 3, 'three dumps');
  const [before, dropped, after] = dumps;
  assert.equal(before.dialog, null, 'the tutorial dialogs are answered');
  assert.equal(dropped.food.length, 1, 'one piece of food dropped');
  assert.equal(after.food.length, 0, 'the food is eaten');
  const gained = after.grow.fullness - before.grow.fullness;
  assert.ok(gained >= 9.9 && gained <= 15.1, `fullness gained ${gained}`);
  assert.equal(after.grow.is_dead, false);
}
