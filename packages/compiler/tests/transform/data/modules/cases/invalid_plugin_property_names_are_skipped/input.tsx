<frame className="glass" />;
