<frame className="rounded-lg rounded-tl-none" />;
