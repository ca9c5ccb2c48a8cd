/* SPDX-License-Identifier: GPL-3.0-or-later */
// The page's worker: makes the solver's parts that the page asks for, one at a time, with its own
// copy of the game's module, so that the page goes on answering while a part is made.
const quillotModule = QuillotModule();
self.onmessage = (event) => {
  quillotModule.then((module) => {
    const [n, k] = event.data;
    const made = module.makePart(n, k).slice();
    self.postMessage({ n, k, bytes: made }, [made.buffer]);
  });
};
