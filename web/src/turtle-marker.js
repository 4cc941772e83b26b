// The turtle in step mode: a small triangle at its place, pointing along its heading, drawn on
// a layer over the picture so the picture's own pixels stay untouched.
const CENTRE = 350;
const SIZE = 9;

export function showTurtle(canvas, turtle) {
  const context = canvas.getContext("2d");
  context.clearRect(0, 0, canvas.width, canvas.height);
  if (!turtle) {
    delete canvas.dataset.turtle;
    return;
  }
  canvas.dataset.turtle = `${turtle.x},${turtle.y},${turtle.heading}`;
  const angle = (turtle.heading * Math.PI) / 180;
  context.save();
  context.translate(CENTRE + turtle.x + 0.5, CENTRE + turtle.y + 0.5);
  context.rotate(angle);
  context.beginPath();
  context.moveTo(SIZE, 0);
  context.lineTo(-SIZE * 0.7, SIZE * 0.6);
  context.lineTo(-SIZE * 0.7, -SIZE * 0.6);
  context.closePath();
  context.fillStyle = "rgba(11, 92, 173, 0.75)";
  context.strokeStyle = "#ffffff";
  context.lineWidth = 1.5;
  context.fill();
  context.stroke();
  context.restore();
}
